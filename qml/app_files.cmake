# Main.qml and the screens, one folder each (paths relative to qml/).
set(VELTORA_APP_QML Main.qml screens/ScreenPage.qml)

# Lists one screen's folder once: `veltora_screen(quiz QuizScreen.qml PARTS QuestionCard.qml ...)`.
# The pages are the module's types; the parts stay out of its type list and are found by the
# pages from their own folder, so that two screens may each have a part of the same name.
function(veltora_screen folder)
  cmake_parse_arguments(PARSE_ARGV 1 screen "" "" "PARTS")
  list(TRANSFORM screen_UNPARSED_ARGUMENTS PREPEND screens/${folder}/ OUTPUT_VARIABLE pages)
  list(TRANSFORM screen_PARTS PREPEND screens/${folder}/ OUTPUT_VARIABLE parts)
  set_source_files_properties(${parts} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
  set(VELTORA_APP_QML ${VELTORA_APP_QML} ${pages} ${parts} PARENT_SCOPE)
endfunction()

veltora_screen(root PageStack.qml Root.qml)
veltora_screen(login LoginScreen.qml PARTS
  LoginCard.qml BrandPanel.qml FeatureLine.qml LoginForm.qml ErrorBox.qml)
veltora_screen(home HomeScreen.qml PARTS
  ProductsTab.qml ProductGrid.qml ProductCard.qml DemoBanner.qml OpenTestCard.qml ScoresTab.qml
  ResultRow.qml ProgressCard.qml WeakestSubjectCard.qml DeckCards.qml
  DeckForecastCard.qml)
veltora_screen(setup SetupScreen.qml PARTS
  TypeCard.qml TypeOption.qml SubjectsCard.qml MainSubjectTile.qml SubjectRow.qml NumberCard.qml
  ExamCard.qml RadioTile.qml SummaryCard.qml BottomBar.qml StartButton.qml)
veltora_screen(quiz QuizScreen.qml PARTS
  QuestionCard.qml AnswerOption.qml Verdict.qml QuestionOverview.qml GridCell.qml LegendEntry.qml LookMark.qml
  TimerChip.qml MarkButton.qml ProgressStrip.qml BottomBar.qml ZoomDialog.qml)
veltora_screen(exam_overview ExamOverviewScreen.qml)
veltora_screen(result ResultScreen.qml PARTS
  ScoreCard.qml ResultTiles.qml ActionsCard.qml SubjectsCard.qml SubjectResultTile.qml
  HandInNote.qml)
veltora_screen(review ReviewScreen.qml PARTS
  ReviewList.qml ReviewHeader.qml ReviewFilter.qml ReviewCard.qml AnswerRow.qml)
