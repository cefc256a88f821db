// An item view.
#pragma once
#include <QAbstractItemView>
