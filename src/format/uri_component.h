#pragma once

#include <QString>

// Percent-encodes text as one URI component, as ECMAScript's encodeURIComponent does.
QString encodeUriComponent(const QString &text);
