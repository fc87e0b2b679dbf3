/*
 * Declares a builder and a key handler for each page that RoutePages lists. Both kinds serve
 * whichever CDU they are called for, which the PageWriter or the LineSelect names in its cdu
 * member.
 */
#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The pages on which the route is entered and changed, and those that look up a place.

void BuildRteAirports(const PageWriter& page);
void OnRteAirportsKey(const LineSelect& select);
void BuildRteWaypoints(const PageWriter& page);
void OnRteWaypointsKey(const LineSelect& select);

void BuildLegs(const PageWriter& page);
void OnLegsKey(const LineSelect& select);
void BuildRteData(const PageWriter& page);
void OnRteDataKey(const LineSelect& select);

void BuildDepArrIndex(const PageWriter& page);
void OnDepArrIndexKey(const LineSelect& select);
void BuildDepartures(const PageWriter& page);
void OnDeparturesKey(const LineSelect& select);
void BuildArrivals(const PageWriter& page);
void OnArrivalsKey(const LineSelect& select);

void BuildHold(const PageWriter& page);
void OnHoldKey(const LineSelect& select);

void BuildFixInfo(const PageWriter& page);
void OnFixInfoKey(const LineSelect& select);

void BuildSelectDesiredWpt(const PageWriter& page);
void OnSelectDesiredWptKey(const LineSelect& select);
// What is typed on this page is kept for each CDU, and cleared by ForgetEntriesOfHiddenPages once
// that CDU shows another page.
void BuildRefNavData(const PageWriter& page);
void OnRefNavDataKey(const LineSelect& select);
