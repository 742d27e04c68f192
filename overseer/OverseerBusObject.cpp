#include "OverseerBusObject.h"

#include <QDBusMessage>

void OverseerBusObject::Quit()
{
    emit quitRequested();
}

void OverseerBusObject::RequestState()
{
    if (calledFromDBus())
        emit stateRequested(message().service());
}
