# Theme, controls, shared widgets and brand views (paths relative to qml/), and packaged
# resources.
set(VELTORA_KIT_QML
  controls/ThemeText.qml
  controls/DisplayText.qml
  controls/BodyText.qml
  controls/CaptionText.qml
  controls/DetailText.qml
  controls/LeadText.qml
  controls/TitleText.qml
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
  controls/ConfirmDialogOnDemand.qml
  controls/KeysDialog.qml
  controls/SnackBarHost.qml
  controls/IconToolButton.qml
  controls/AppMenu.qml
  controls/AppMenuItem.qml
  controls/AppToolTip.qml
  controls/StateLayer.qml
  controls/FocusRing.qml
  controls/AppCheckBox.qml
  controls/RoundedCorners.qml
  controls/SegmentedButton.qml
  controls/PullDownRefresh.qml
  widgets/PageBody.qml
  widgets/BackBar.qml
  widgets/AppCard.qml
  widgets/PageHeader.qml
  widgets/SectionTitle.qml
  widgets/Pill.qml
  widgets/StatTile.qml
  widgets/ScoreRing.qml
  widgets/ScoreBar.qml
  widgets/SubjectCrumb.qml
  widgets/HtmlText.qml
  widgets/SpokenFocus.qml
  widgets/RoundedImage.qml
  widgets/CardImage.qml
  widgets/ErrorView.qml
  widgets/BrandHeroBackground.qml
  widgets/BrandLogo.qml
  widgets/BrandMark.qml
  widgets/BrandSplash.qml
  widgets/FirstFrameWatch.qml
  widgets/OrderButton.qml
)

# Each brand's logo and mark, with the copies for denser screens.
set(VELTORA_BRAND_IMAGES)
foreach(_brand calmira brisko dorvane elmoret)
  foreach(_image logo.png logo@2x.png logo@3x.png logo@4x.png mark.png mark@2x.png)
    list(APPEND VELTORA_BRAND_IMAGES ../assets/brands/${_brand}_${_image})
  endforeach()
endforeach()

set(VELTORA_KIT_RESOURCES
  ../assets/fonts/Inter-Regular.ttf
  ../assets/fonts/Inter-Medium.ttf
  ../assets/fonts/Inter-SemiBold.ttf
  ../assets/fonts/Inter-Bold.ttf
  ../assets/fonts/BricolageGrotesque-SemiBold.ttf
  ../assets/fonts/BricolageGrotesque-Bold.ttf
  ../assets/fonts/MaterialIcons-Regular.ttf
  ${VELTORA_BRAND_IMAGES}
)
# The assets keep their source-tree paths inside the module ("assets/brands/brisko_logo.png").
foreach(_resource IN LISTS VELTORA_KIT_RESOURCES)
  string(REPLACE "../" "" _alias "${_resource}")
  set_source_files_properties(${_resource} PROPERTIES QT_RESOURCE_ALIAS ${_alias})
endforeach()

# Building blocks of the controls, not for use elsewhere.
set_source_files_properties(controls/KitButton.qml controls/NavDestination.qml
  controls/ThemeText.qml PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
