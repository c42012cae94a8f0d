#include "skilltests/first_half/MerchantQuestion.h"

#include "skilltests/frame/QuestionFrame.h"
#include "skilltests/frame/ShufflePool.h"

namespace melvarin {

MerchantQuestion MerchantQuestion::generate(ShufflePool& pool, Random& random) {
    // The last of the four numbers comes from the 90 places of 10..99: a start past 86
    // would read beyond them, so such a start begins again at the first place.
    int s = pool.shuffleIndex;
    if (s > 86) s = 0;

    MerchantQuestion q;
    pool.shuffle(100, 899, random);
    q.phones = pool.at(s);
    q.unitPrice = pool.at(s + 1);
    q.saleSum = q.phones * (q.unitPrice + q.unitPrice / 10);
    pool.shuffle(1000, 9999, random);
    q.gift = pool.at(s + 2);
    pool.shuffle(10, 99, random);
    q.families = pool.at(s + 3);
    pool.shuffleIndex = s + 4;
    return q;
}

int MerchantQuestion::firstWrongBox(const QStringList& typed) const {
    return firstDifference(typed,
                           {double(cost()), double(profit()), double(share()), double(left())});
}

}  // namespace melvarin
