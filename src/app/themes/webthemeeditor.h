#pragma once

#include "app/themes/colorharmony.h"

#include <QDialog>

class QLineEdit;

// The editor of a site's colour theme: a colour harmony with its main
// colour, palette, rule and name. Works on a copy; the caller takes the
// edited harmony once the editor is accepted.
//
// Editing the colours and the rule comes with the theme editor itself; so
// far the harmony's name is edited and the rest is kept.
class WebThemeEditor : public QDialog
{
    Q_OBJECT

public:
    explicit WebThemeEditor(QWidget *parent = nullptr);
    ~WebThemeEditor() override;

    void setHarmony(const ColorHarmony &harmony);
    ColorHarmony harmony() const;

private:
    ColorHarmony m_harmony;
    QLineEdit *m_name = nullptr;
};
