#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QString>
#include <QStringList>

class TrelmDataFrame;

// The editor object of a frame. A frame showing a web address with its
// preview on is rendered live; any other frame, and every frame while the
// application's HTML preview is off, paints a placeholder with its title or
// the description of its link.
class TrelmModuleFrame : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleFrame();
    ~TrelmModuleFrame() override;

    // Loads the live rendering when the data asks for one.
    void initComponent(bool isNew) override;
    // Tool tip, minimum size 10 × 10; after a stored state came back
    // (reason: the previous state) reloads only when the address or the
    // preview condition changed.
    void geometryChanged(const QString &reason) override;
    void paintComponent(QPainter *painter) override;
    void reloadContent() override;
    void sizeChanged() override;
    QString inspectorTitle() const override;

    // The live rendering is shown: the application allows HTML previews and
    // the data asks for one.
    bool isPreviewShown() const;

private:
    TrelmDataFrame *frameData() const;
};
