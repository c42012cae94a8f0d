#pragma once

#include <QStringList>

namespace melvarin {

class Random;
class ShufflePool;

// The merchant word problem: phones bought at a unit price and sold for a sum (cost and
// profit), then a sum shared out equally between needy families (share and what is left).
struct MerchantQuestion {
    int phones = 0;     // 100..899
    int unitPrice = 0;  // 100..899, never equal to the number of phones
    int saleSum = 0;    // phones x (unit price + a tenth of it, rounded down)
    int gift = 0;       // 1000..9999
    int families = 0;   // 10..99

    int cost() const { return phones * unitPrice; }
    int profit() const { return saleSum - cost(); }
    int share() const { return gift / families; }
    int left() const { return gift % families; }

    // Takes four consecutive places of the window's pool, one per fresh arrangement.
    static MerchantQuestion generate(ShufflePool& pool, Random& random);
    // Boxes in order: cost, profit, share, left. Index of the first wrong box, or -1.
    int firstWrongBox(const QStringList& typed) const;
};

}  // namespace melvarin
