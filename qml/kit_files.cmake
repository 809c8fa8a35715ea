# Theme, controls, shared widgets and brand views (paths relative to qml/), their C++ helpers
# (paths from here), and packaged resources.
set(VELTORA_KIT_QML
  Theme.qml
  controls/DisplayText.qml
  controls/AppIcon.qml
  controls/ProgressCircle.qml
  controls/KitButton.qml
  controls/FilledButton.qml
  controls/OutlinedButton.qml
  controls/TextButton.qml
  controls/AppTextField.qml
  controls/AppBar.qml
  controls/NavDestination.qml
  controls/NavBar.qml
  controls/NavRail.qml
  controls/ConfirmDialog.qml
  controls/SnackBarHost.qml
  widgets/PageBody.qml
  widgets/AppCard.qml
  widgets/PageHeader.qml
  widgets/SectionTitle.qml
  widgets/Pill.qml
  widgets/StatTile.qml
  widgets/ScoreRing.qml
  widgets/ScoreBar.qml
  widgets/SubjectCrumb.qml
  widgets/HtmlText.qml
  widgets/RoundedImage.qml
  widgets/ErrorView.qml
  widgets/BrandHeroBackground.qml
  widgets/BrandLogo.qml
  widgets/BrandMark.qml
  widgets/BrandSplash.qml
  widgets/OrderButton.qml
)
set(VELTORA_KIT_SOURCES
  ../src/widgets/kit_assets.h ../src/widgets/kit_assets.cpp
  ../src/widgets/fonts.h ../src/widgets/fonts.cpp
  ../src/widgets/palette.h
  ../src/widgets/breakpoints.h ../src/widgets/breakpoints.cpp
  ../src/widgets/icon_ligature.h ../src/widgets/icon_ligature.cpp
  ../src/widgets/score_ring_values.h ../src/widgets/score_ring_values.cpp
  ../src/widgets/ring_painter.h ../src/widgets/ring_painter.cpp
  ../src/widgets/score_bar_split.h ../src/widgets/score_bar_split.cpp
  ../src/widgets/subject_trail.h ../src/widgets/subject_trail.cpp
  ../src/widgets/html_detector.h ../src/widgets/html_detector.cpp
  ../src/widgets/image_decode.h ../src/widgets/image_decode.cpp
  ../src/widgets/rounded_image_item.h ../src/widgets/rounded_image_item.cpp
  ../src/widgets/hero_tint.h ../src/widgets/hero_tint.cpp
  ../src/widgets/snackbar.h ../src/widgets/snackbar.cpp
  ../src/widgets/order_page.h ../src/widgets/order_page.cpp
  ../src/widgets/brand_info.h ../src/widgets/brand_info.cpp
)

set(VELTORA_KIT_RESOURCES
  ../assets/fonts/Inter-Regular.ttf
  ../assets/fonts/Inter-Medium.ttf
  ../assets/fonts/Inter-SemiBold.ttf
  ../assets/fonts/Inter-Bold.ttf
  ../assets/fonts/BricolageGrotesque-SemiBold.ttf
  ../assets/fonts/BricolageGrotesque-Bold.ttf
  ../assets/fonts/MaterialIcons-Regular.ttf
  ../assets/brands/calmira_logo.png ../assets/brands/calmira_mark.png
  ../assets/brands/brisko_logo.png ../assets/brands/brisko_mark.png
  ../assets/brands/dorvane_logo.png ../assets/brands/dorvane_mark.png
  ../assets/brands/elmoret_logo.png ../assets/brands/elmoret_mark.png
)
# The assets keep their source-tree paths inside the module ("assets/brands/brisko_logo.png").
foreach(_resource IN LISTS VELTORA_KIT_RESOURCES)
  string(REPLACE "../" "" _alias "${_resource}")
  set_source_files_properties(${_resource} PROPERTIES QT_RESOURCE_ALIAS ${_alias})
endforeach()

set_source_files_properties(Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# Building blocks of the controls, not for use elsewhere.
set_source_files_properties(controls/KitButton.qml controls/NavDestination.qml
  PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
# The generated type registrations include the helpers' headers by file name.
target_include_directories(veltora_ui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../src/widgets)
