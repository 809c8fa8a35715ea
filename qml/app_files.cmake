# Main.qml, the root switch and the screens (paths relative to qml/), and the screens' C++
# state classes (paths from here).
set(VELTORA_APP_QML
  Main.qml
  screens/PageStack.qml
  screens/Root.qml
  screens/IconToolButton.qml
  screens/RoundedCorners.qml
  screens/LoginScreen.qml
  screens/LoginCard.qml
  screens/BrandPanel.qml
  screens/FeatureLine.qml
  screens/LoginForm.qml
  screens/ErrorBox.qml
  screens/HomeScreen.qml
  screens/ProductsTab.qml
  screens/ProductGrid.qml
  screens/ProductCard.qml
  screens/DemoBanner.qml
)
set(VELTORA_APP_SOURCES
  ../src/screens/session_scope.h ../src/screens/session_scope.cpp
  ../src/screens/veltora_app.h ../src/screens/veltora_app.cpp
  ../src/screens/session_bound_state.h ../src/screens/session_bound_state.cpp
  ../src/screens/root_state.h ../src/screens/root_state.cpp
  ../src/screens/login_screen_state.h ../src/screens/login_screen_state.cpp
  ../src/screens/home_screen_state.h ../src/screens/home_screen_state.cpp
  ../src/screens/products_tab_state.h ../src/screens/products_tab_state.cpp
)
set(VELTORA_APP_RESOURCES
)

# Parts of one screen, not for use elsewhere.
set_source_files_properties(
  screens/Root.qml
  screens/IconToolButton.qml
  screens/RoundedCorners.qml
  screens/LoginCard.qml
  screens/BrandPanel.qml
  screens/FeatureLine.qml
  screens/LoginForm.qml
  screens/ErrorBox.qml
  screens/ProductGrid.qml
  screens/ProductCard.qml
  screens/DemoBanner.qml
  PROPERTIES QT_QML_INTERNAL_TYPE TRUE)

# The generated type registrations include the state classes' headers by their file names.
target_include_directories(veltora_ui PRIVATE ${CMAKE_SOURCE_DIR}/src/screens)
