/*
 * Overrides a process-wide environment variable from constructor to destructor, so objects that
 * overlap must end in reverse order.
 */
#include "support/serversilencesetting.h"

#include <QtGlobal>

namespace {
const char SilenceVariable[] = "QUILLORA_SERVER_SILENCE_SECONDS";
}

ServerSilenceSetting::ServerSilenceSetting(int seconds)
    : m_wasSet(qEnvironmentVariableIsSet(SilenceVariable))
    , m_previous(qgetenv(SilenceVariable))
{
    qputenv(SilenceVariable, QByteArray::number(seconds));
}

ServerSilenceSetting::~ServerSilenceSetting()
{
    // Writing back the empty value of an unset variable could leave it set, but empty.
    if (m_wasSet)
        qputenv(SilenceVariable, m_previous);
    else
        qunsetenv(SilenceVariable);
}
