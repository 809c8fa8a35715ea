#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The two window-width thresholds that switch layouts, and the insets of a page's centred
// content that follow from them. Views pass the width of the whole window (Window.width),
// never that of the panel they sit in; both thresholds hold at the threshold.
class Breakpoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool isWide(qreal windowWidth) const;
    Q_INVOKABLE bool isLarge(qreal windowWidth) const;
    // The space between a page's content and its edges: 24 in a wide window, 16 otherwise.
    Q_INVOKABLE int pagePadding(qreal windowWidth) const;
    // What is left on each side of content at most `maxWidth` wide, centred in `width`, in whole
    // pixels: an edge on a half pixel shows as a blurred or stray line under the software
    // renderer.
    Q_INVOKABLE qreal pageSideGap(qreal width, qreal maxWidth) const;
};
