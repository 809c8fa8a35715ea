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
  screens/result/ResultScreen.qml
  screens/result/BackBar.qml
  screens/result/ScoreCard.qml
  screens/result/ResultTiles.qml
  screens/result/ActionsCard.qml
  screens/result/SubjectsCard.qml
  screens/result/SubjectResultTile.qml
  screens/review/ReviewScreen.qml
  screens/review/ReviewList.qml
  screens/review/ReviewHeader.qml
  screens/review/ReviewFilter.qml
  screens/review/ReviewCard.qml
  screens/review/AnswerRow.qml

  screens/home/ScoresTab.qml
  screens/home/ResultRow.qml

  screens/setup/SetupScreen.qml
  screens/setup/TypeCard.qml
  screens/setup/TypeOption.qml
  screens/setup/SetupSubjectsCard.qml
  screens/setup/MainSubjectTile.qml
  screens/setup/SubjectRow.qml
  screens/setup/NumberCard.qml
  screens/setup/ExamCard.qml
  screens/setup/RadioTile.qml
  screens/setup/SummaryCard.qml
  screens/setup/BottomBar.qml
  screens/setup/StartButton.qml

  screens/quiz/QuizScreen.qml
  screens/quiz/QuestionCard.qml
  screens/quiz/AnswerOption.qml
  screens/quiz/Verdict.qml
  screens/quiz/QuestionOverview.qml
  screens/quiz/GridCell.qml
  screens/quiz/TimerChip.qml
  screens/quiz/ProgressStrip.qml
  screens/quiz/QuizBottomBar.qml
  screens/quiz/QuizDialog.qml
  screens/quiz/ZoomDialog.qml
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
  screens/result/BackBar.qml
  screens/result/ScoreCard.qml
  screens/result/ResultTiles.qml
  screens/result/ActionsCard.qml
  screens/result/SubjectsCard.qml
  screens/result/SubjectResultTile.qml
  screens/review/ReviewList.qml
  screens/review/ReviewHeader.qml
  screens/review/ReviewFilter.qml
  screens/review/ReviewCard.qml
  screens/review/AnswerRow.qml

  screens/home/ResultRow.qml

  screens/setup/TypeCard.qml
  screens/setup/TypeOption.qml
  screens/setup/SetupSubjectsCard.qml
  screens/setup/MainSubjectTile.qml
  screens/setup/SubjectRow.qml
  screens/setup/NumberCard.qml
  screens/setup/ExamCard.qml
  screens/setup/RadioTile.qml
  screens/setup/SummaryCard.qml
  screens/setup/BottomBar.qml
  screens/setup/StartButton.qml

  screens/quiz/QuestionCard.qml
  screens/quiz/AnswerOption.qml
  screens/quiz/Verdict.qml
  screens/quiz/QuestionOverview.qml
  screens/quiz/GridCell.qml
  screens/quiz/TimerChip.qml
  screens/quiz/ProgressStrip.qml
  screens/quiz/QuizBottomBar.qml
  screens/quiz/QuizDialog.qml
  screens/quiz/ZoomDialog.qml
  PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
