#pragma once
// The coupon and redemption movements of a bond in a portfolio.
//
// calcolaRedditoFisso deletes the bond's unlocked coupon rows (`cedDiv` 1, `blocco` 0) and
// writes them again from the coupon calendar, from the first coupon on or after the bond's first
// movement (dataInizioRicalcolo, left by ricalcolaQuoteProdotto) up to maturity, with the
// redemption at maturity; rows for dates on which nothing was held are dropped. Locked rows and
// the user's own movements are never touched.
//
// Worked example: 10,000 nominal bought on 01/03/2010 of a euro bond paying 4 (percent) a year on
// 15/06, maturing 15/06/2015, redeemed at 100. The coupons are net of tax: 10,000 x 0.04 x 0.875 =
// 350 up to 2011 (tax 12.5%), 320 from 2012 (tax 20%), written as importo -350 / -320 with quote 0
// and quoteDopoOp 10,000. On 15/06/2015 one row redeems all: quote -10,000, importo -10,320.
// Amounts of a bond in another currency are turned into euro at the rate of each row's own date.
#include <QtGlobal>

namespace engine {

// True when the rows were regenerated; false, with a message, when the bond data are missing.
// Entered from an event while the engine is busy it throws db::Error kComputationRunning.
bool calcolaRedditoFisso(qint64 codProd, qint64 codPort);

}  // namespace engine
