#pragma once

// The tax treatment of one country of the shop: 0 no tax, 1 the rate in
// percent, 2 the shop's default tax (rate -1).
struct CountryTax
{
    int type = 0;
    double rate = 0;
};
