#include "publishing/hosting/asyncconnectiontest.h"

AsyncConnectionTest::AsyncConnectionTest(QObject *parent)
    : QThread(parent)
{
}

AsyncConnectionTest::~AsyncConnectionTest()
{
    wait();
}

void AsyncConnectionTest::abort()
{
}

void AsyncConnectionTest::start(const QString &, const CustomConnexionSettings &)
{
    emit error(tr("The connection test is not available in this version yet."));
    emit setCheckedButton(false);
    emit setTextButton(tr("Test Connection"));
}

void AsyncConnectionTest::run()
{
}
