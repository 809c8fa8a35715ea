import QtQuick
import QtQuick.Controls
import Veltora

// The base of every screen's page: what the page stack and the window ask of a page. Each page
// opened by the navigator also gets its state object as its one required property,
// `screenState`, of its own type.
Page {
    // The height of the page's own bar along the bottom edge, which snack bars keep clear of.
    property real bottomBarHeight: 0
    // Whose keys the key overview shows besides those of every page.
    property int keyPage: KeyTable.Everywhere

    // Asked by the page stack before the student's back action. A page that answers false
    // handles the request itself (it asks first, say).
    function canGoBack(): bool {
        return true;
    }

    // Asked by the window before it closes; false keeps it open (the page asks first).
    function confirmWindowClose(): bool {
        return true;
    }
}
