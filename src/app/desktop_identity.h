#pragma once

#include <QString>

// How the desktop knows the program: the id that names its desktop entry, metainfo, icon and
// bus name, and the brand icon of its windows.
namespace DesktopIdentity {

QString appId();
// Called once the application object exists, before the first window.
void apply();

} // namespace DesktopIdentity
