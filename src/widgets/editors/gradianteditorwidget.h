#pragma once

#include <QGraphicsView>

class GradientData;
class GradientEditorScene;

// The small square view in which the user drags the two end points of a
// gradient over a transparency pattern.
class GradiantEditorWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GradiantEditorWidget(QWidget *parent = nullptr);
    ~GradiantEditorWidget() override;

    // Sizes the scene to the view and shows gradient (not owned).
    void setGradient(const GradientData *gradient);
    // Writes the end points back into gradient; nothing before a gradient
    // has been shown.
    void readGradient(GradientData *gradient) const;
    void setColors(const GradientData *gradient);

    GradientEditorScene *editorScene() const { return mScene; }

signals:
    void changed();

private:
    GradientEditorScene *mScene = nullptr;
    const GradientData *mGradient = nullptr;
};
