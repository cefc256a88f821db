/*
 * Passes a gradient to the scene that shows and edits it, and the scene's drag notices on to its
 * own listeners.
 */
#include "widgets/editors/gradianteditorwidget.h"

#include "widgets/editors/gradienteditorscene.h"

#include <QPixmap>

GradiantEditorWidget::GradiantEditorWidget(QWidget *parent)
    : QGraphicsView(parent)
    , mScene(new GradientEditorScene(this))
{
    setScene(mScene);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScene->setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/images/img_transparent_motif.png"))));
    // The empty qOverload names the scene's signal without arguments, not
    // QGraphicsScene::changed(), which reports repainted regions.
    connect(mScene, qOverload<>(&GradientEditorScene::changed), this,
            &GradiantEditorWidget::changed);
}

GradiantEditorWidget::~GradiantEditorWidget() = default;

void GradiantEditorWidget::setGradient(const GradientData *gradient)
{
    mGradient = gradient;
    // Has to come before the scene's setGradient(), which places the points by the scene
    // rectangle; a view 100 wide gives a scene of 98.
    mScene->setSceneRect(0, 0, width() - 2, height() - 2);
    mScene->setGradient(gradient);
    mScene->updatePreview();
}

void GradiantEditorWidget::readGradient(GradientData *gradient) const
{
    if (mGradient)
        mScene->readGradient(gradient);
}

void GradiantEditorWidget::setColors(const GradientData *gradient)
{
    mScene->setColors(gradient);
    mScene->updatePreview();
}
