#pragma once

#include <QObject>
#include <QString>

// Takes the messages the project sends its main window (a page saved, a
// warning) where a test has no main window: the project calls these slots
// by name.
class MainWindowStandIn : public QObject
{
    Q_OBJECT

public slots:
    void onPageSaved(QString) {}
    void displayWarning(QString, QString) {}
};
