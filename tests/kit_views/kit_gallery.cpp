// Renders the kit's gallery pages to PNG files for looking at them:
//   kit_gallery <page> <width> <height> <out.png>
// with <page> one of the names in gallery/Gallery.qml. Not part of the program.
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VeltoraPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: kit_gallery <page> <width> <height> <out.png>\n");
        return 2;
    }
    registerFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({ { QStringLiteral("page"), QString::fromLocal8Bit(argv[1]) } });
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    view.setSource(QUrl::fromLocalFile(QStringLiteral(GALLERY_DIR "/Gallery.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();

    const QString out = QString::fromLocal8Bit(argv[4]);
    // Long enough for the ring, the image fade and the snack bar to settle.
    QTimer::singleShot(
        1800, &view, [&view, out] { QGuiApplication::exit(view.grabWindow().save(out) ? 0 : 1); });
    return application.exec();
}
