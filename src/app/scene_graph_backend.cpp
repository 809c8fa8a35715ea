/*
 * Leaves the renderer to Qt when a render node exists or the environment names a backend, and
 * otherwise switches Qt Quick to software.
 */
#include "app/scene_graph_backend.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace SceneGraphBackend {

bool prefersSoftware(const QProcessEnvironment &environment, const QString &deviceFolder)
{
    if (environment.contains(QStringLiteral("QT_QUICK_BACKEND"))
        || environment.contains(QStringLiteral("QSG_RHI_BACKEND")))
        return false;
    // Device nodes are not regular files, so QDir::System is needed to list them. A missing folder
    // lists nothing and counts as no GPU.
    const QStringList renderNodes
        = QDir(deviceFolder).entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files);
    return renderNodes.isEmpty();
}

void choose()
{
    if (prefersSoftware(QProcessEnvironment::systemEnvironment(), QStringLiteral("/dev/dri")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace SceneGraphBackend
