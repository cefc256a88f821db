#pragma once

#include <QList>
#include <QSet>

class WysiwygComponent;
class WysiwygScene;

// The selection of a scene as the editor works on it (see
// WysiwygScene::selectedComponents()), and the making of a list of
// components the selection. What it worked out, with the scene states it
// read, lasts until a change drops it: of who is selected, present,
// editable or on which layer, or of the layers' states, so that a step
// over a large selection does not work it out again.
class SceneSelection
{
public:
    explicit SceneSelection(WysiwygScene &scene);

    QList<WysiwygComponent *> components();
    // Whether component is one of two or more components of components().
    bool isInMultiSelection(const WysiwygComponent *component);
    // Drops what components() worked out.
    void forget();
    // Makes exactly the editable items of the list the selection.
    void select(const QList<WysiwygComponent *> &items);

private:
    QList<WysiwygComponent *> workOut() const;

    WysiwygScene &m_scene;
    bool m_known = false;
    QList<WysiwygComponent *> m_components;
    QSet<const WysiwygComponent *> m_members;
    int m_activeLayer = -1;
    bool m_plain = false;
};
