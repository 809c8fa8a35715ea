#include "state/keyring_thread.h"

namespace {

QThread *running = nullptr;

// Called as the application object goes, while its thread can still wait for this one.
void stopKeyringThread()
{
    running->quit();
    running->wait();
    delete running;
    running = nullptr;
}

} // namespace

QThread *keyringThread()
{
    if (!running) {
        running = new QThread;
        running->setObjectName(QStringLiteral("keyring"));
        running->start();
        qAddPostRoutine(&stopKeyringThread);
    }
    return running;
}
