#include "host/panel/gauge_instance.h"

#include <utility>

#include "common/enum_array.h"

namespace host {

GaugeInstance::GaugeInstance(const GaugeHeader& original, GaugePlacement where, std::optional<uint32_t> windowIdent)
    : placement(std::move(where)), window(windowIdent), header(original) {
    for (const Element* element = original.elements; element; element = element->next) elements.push_back(*element);
    for (size_t i = 1; i < elements.size(); ++i) elements[i - 1].next = &elements[i];
    header.elements = elements.empty() ? nullptr : elements.data();
    header.parameter = placement.parameter.empty() ? nullptr : placement.parameter.c_str();
}

void GaugeInstance::Call(GaugeService service) {
    if (header.callback) header.callback(header, service, 0);
}

void GaugeInstance::Serve(GaugeService pre, ElementListRoutine routine) {
    Call(pre);
    if (routine) routine(header.elements);
    Call(static_cast<GaugeService>(Index(pre) + 1));
}

} // namespace host
