/*
 * A plain constructor: look and behaviour come from StylizedButtonV2.
 */
#include "app/userschoicebutton.h"

UsersChoiceButton::UsersChoiceButton(QWidget *parent)
    : StylizedButtonV2(parent)
{
}
