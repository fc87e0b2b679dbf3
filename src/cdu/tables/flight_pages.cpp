/*
 * Ties each page used in flight to the function that draws it and the one that answers its line
 * select keys.
 */
#include "cdu/tables/flight_pages.h"

#include "cdu/page_table.h"

std::vector<CduPage> FlightPages() {
    // Progress2 is listed without a key handler. CRZ CLB and CRZ DES have no rows of their own,
    // only the one for Crz.
    return {
        {PageFamily::Clb, BuildClimb, OnClimbKey},
        {PageFamily::Crz, BuildCruise, OnCruiseKey},
        {DesPage::Des, BuildDescent, OnDescentKey},
        {DesPage::Forecasts, BuildDescentForecasts, OnDescentForecastsKey},
        {ProgPage::Progress1, BuildProgress1, OnProgress1Key},
        {ProgPage::Progress2, BuildProgress2},
        {ProgPage::Rta, BuildRtaProgress, OnRtaProgressKey},
        {ProgPage::Rnp, BuildRnpProgress, OnRnpProgressKey},
        {InitRefPage::NavStatus, BuildNavStatus, OnNavStatusKey},
        {InitRefPage::NavOptions, BuildNavOptions, OnNavOptionsKey},
    };
}
