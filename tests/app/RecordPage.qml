import QtQuick

// A page that only holds what it was opened with.
Item {
    objectName: "recordPage"

    property var product
    property var test
    property string label
}
