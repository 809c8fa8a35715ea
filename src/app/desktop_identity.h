#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <future>

// How the desktop knows the program: the id that names its desktop entry, metainfo, icon and
// bus name, and the brand icon of its windows.
namespace DesktopIdentity {

QString appId();
// Called once the application object exists, before the first window.
void apply();
// The brand icon of every window: its sizes decoded on a thread of its own (decoding them takes
// longer than the first frame's own work, so the program reads them meanwhile), then given to
// the windows, after the first frame.
std::future<QList<QImage>> readIconAside();
void applyIcon(const QList<QImage> &sizes);

} // namespace DesktopIdentity
