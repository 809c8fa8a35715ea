/*
 * Restacks an item among its siblings; nulls, an item against itself and items of different
 * parents are ignored, as stacking needs siblings.
 */
#include "widgets/tab_order.h"

#include <QQuickItem>

void TabOrder::placeBefore(QQuickItem *item, QQuickItem *next) const
{
    if (item && next && item != next && item->parentItem() == next->parentItem())
        item->stackBefore(next);
}

void TabOrder::placeAfter(QQuickItem *item, QQuickItem *previous) const
{
    if (item && previous && item != previous && item->parentItem() == previous->parentItem())
        item->stackAfter(previous);
}
