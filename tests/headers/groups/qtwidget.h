// A widget.
#pragma once
#include <QWidget>
