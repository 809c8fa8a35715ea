# Main.qml and the screens, one folder per screen (paths relative to qml/).
set(VELTORA_APP_QML
  Main.qml
  screens/root/PageStack.qml
  screens/root/Root.qml
  screens/login/LoginScreen.qml
  screens/login/LoginCard.qml
  screens/login/BrandPanel.qml
  screens/login/FeatureLine.qml
  screens/login/LoginForm.qml
  screens/login/ErrorBox.qml
  screens/home/HomeScreen.qml
  screens/home/ProductsTab.qml
  screens/home/ProductGrid.qml
  screens/home/ProductCard.qml
  screens/home/DemoBanner.qml
  screens/home/ScoresTab.qml
  screens/home/ResultRow.qml
)

# Parts of one screen, not for use elsewhere.
set_source_files_properties(
  screens/root/Root.qml
  screens/login/LoginCard.qml
  screens/login/BrandPanel.qml
  screens/login/FeatureLine.qml
  screens/login/LoginForm.qml
  screens/login/ErrorBox.qml
  screens/home/ProductGrid.qml
  screens/home/ProductCard.qml
  screens/home/DemoBanner.qml
  screens/home/ResultRow.qml
  PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
