/*
 * Joins each route page, and each page that looks up a place, to its builder and its key handler.
 */
#include "cdu/tables/route_pages.h"

#include "cdu/page_table.h"

std::vector<CduPage> RoutePages() {
    // Hold and Fix are named by their family. The last two rows are pages of InitRefPage, although
    // they are listed with the route.
    return {
        {RtePage::Airports, BuildRteAirports, OnRteAirportsKey},
        {RtePage::Waypoints, BuildRteWaypoints, OnRteWaypointsKey},
        {LegsPage::Legs, BuildLegs, OnLegsKey},
        {LegsPage::RteData, BuildRteData, OnRteDataKey},
        {DepArrPage::Index, BuildDepArrIndex, OnDepArrIndexKey},
        {DepArrPage::Departures, BuildDepartures, OnDeparturesKey},
        {DepArrPage::Arrivals, BuildArrivals, OnArrivalsKey},
        {PageFamily::Hold, BuildHold, OnHoldKey},
        {PageFamily::Fix, BuildFixInfo, OnFixInfoKey},
        {InitRefPage::SelectDesiredWpt, BuildSelectDesiredWpt, OnSelectDesiredWptKey},
        {InitRefPage::RefNavData, BuildRefNavData, OnRefNavDataKey},
    };
}
