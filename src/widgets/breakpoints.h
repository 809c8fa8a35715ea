#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The two window-width thresholds that switch layouts, and the insets of a page's centred
// content that follow from them. Views pass the width of the whole window (Window.width),
// never that of the panel they sit in, and the student's text scale (TextSize.scale): at 200 %
// a window lays out as one half as wide, as a browser's zoom does. Both thresholds hold at the
// threshold.
class Breakpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool isWide(qreal windowWidth, qreal textScale = 1) const;
    Q_INVOKABLE bool isLarge(qreal windowWidth, qreal textScale = 1) const;
    // The space between a page's content and its edges: 24 in a wide window, 16 otherwise.
    Q_INVOKABLE int pagePadding(qreal windowWidth, qreal textScale = 1) const;
    // What is left on each side of content at most `maxWidth` wide, centred in `width`, in whole
    // pixels: an edge on a half pixel shows as a blurred or stray line under the software
    // renderer.
    Q_INVOKABLE qreal pageSideGap(qreal width, qreal maxWidth) const;
};
