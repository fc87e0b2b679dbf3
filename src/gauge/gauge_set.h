#pragma once

#include <memory>
#include <vector>

#include "gauge/gauge.h"

// A bitmap that an element refers to, as an order for the painter.
struct Resource {
    const Pictures* pictures;
    int frame;
    Lighting lighting;
    int density;

    Canvas Paint(SharedTypeface typeface) const;
};

// Gauges in the form in which the simulator takes them.
class GaugeSet {
public:
    explicit GaugeSet(std::vector<Gauge> gauges);
    ~GaugeSet();

    // Of those that are fitted, in their order. They last as long as the set.
    const std::vector<GaugeHeader*>& Headers() const { return m_headers; }
    // Indexed by resource id. The same in every variant, since what is not fitted keeps its ids.
    const std::vector<Resource>& Resources() const { return m_resources; }

private:
    class Entry;

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<GaugeHeader*> m_headers;
    std::vector<Resource> m_resources;
};
