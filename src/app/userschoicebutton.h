#pragma once

#include "widgets/stylizedbuttonv2.h"

// A large themed button of the web-space chooser that carries a title and a
// short description.
class UsersChoiceButton : public StylizedButtonV2
{
    Q_OBJECT

public:
    explicit UsersChoiceButton(QWidget *parent = nullptr);
};
