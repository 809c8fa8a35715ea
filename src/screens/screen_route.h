#pragma once

#include <QUrl>

// The screens that have a page of their own.
enum class Screen { Login, Home, Setup, Quiz, ExamOverview, Result, Review };

// The one table of routes: where each screen's page is. The navigator opens pages by it, the
// root switch loads its screens by it. A page opened by the navigator takes its state object
// as its one required property, `screenState`; the root switch's screens make their own.
QUrl pageOf(Screen screen);
