#pragma once

#include "exam_timing.h"
#include "fault_plan.h"

#include <QStringList>

#include <chrono>

// The command line of the service. Every fault option is off unless given.
struct ServiceOptions
{
    quint16 port = 0;
    std::chrono::milliseconds latency { 0 };
    std::chrono::seconds tokenLifetime { 3600 };
    ExamTiming examTiming;
    FaultPlan faults;
    bool markupNames = false;
    // Every subject holds at least this many questions and an exercise may have as many.
    qint64 questionPool = 0;
    // The sample student holds at least this many products.
    qint64 productPool = 0;
    // Where the started tests and results are kept across restarts.
    QString dataFolder;

    // Prints the help or the fault in the arguments and ends the process where they ask for it.
    static ServiceOptions parse(const QStringList &arguments);
};
