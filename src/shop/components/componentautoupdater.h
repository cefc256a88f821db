#pragma once

#include <QPointer>
#include <QTimer>

class WysiwygModuleGeneric;

// Repaints a shop component's item every five seconds: its look follows
// page loads, replies and scripts that finish without telling the scene.
// The module is also the parent, so the updater goes with its component.
class ComponentAutoUpdater : public QTimer
{
    Q_OBJECT

public:
    static constexpr int Interval = 5000;

    explicit ComponentAutoUpdater(WysiwygModuleGeneric *module);
    ~ComponentAutoUpdater() override;

private slots:
    void _q_timeout();

private:
    QPointer<WysiwygModuleGeneric> mModule;
};
