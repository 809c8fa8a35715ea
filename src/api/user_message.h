#pragma once

#include <QString>

#include <exception>

// The text a screen shows for a failure: the service layer's Dutch message, or a general one
// for anything else, so no technical detail reaches the student.
QString userMessage(const std::exception &error);
