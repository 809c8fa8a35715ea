#pragma once

#include <QString>
#include <QUrl>

// The screens that have a page of their own.
enum class Screen { Login, Home, Setup, Quiz, Result, Review };

// Where a screen's page is, and the property under which the page takes its state object.
struct ScreenRoute
{
    QUrl page;
    // The page's one required property, of its state's type; empty for the root switch's
    // screens, which make their own.
    QString stateProperty;
};

// The one table of routes: the navigator opens pages by it, the root switch loads its screens
// by it.
ScreenRoute routeTo(Screen screen);
