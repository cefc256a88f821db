/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "model/market/marketitemowner.h"

MarketItemOwner::~MarketItemOwner() = default;
