/*
 * Turns gauge descriptions into the headers, element chains and mouse rectangles that the
 * simulator takes, and queues every bitmap they need as a resource. Building an entry merges its
 * widgets into one, puts the background in front, and adds the layers bank by bank, with the
 * screens last. At run time Serve picks the bank by hiding elements and then lets the visible
 * screens fill their pixels, while Click finds the spot that should act. Elements, rectangles and
 * resources all point into their entry, so its layers and spots must not change once the chain is
 * built.
 */
#include "gauge/gauge_set.h"

#include <algorithm>

#include "common/enum_array.h"
#include "common/numeric.h"
#include "platform/module_lock.h"

namespace {

constexpr uint32_t kLayerFlags = kImageTransparent | kImageErases | kImageAlpha;
// Always bright, as one screen element serves all the banks, and writable because the presenter
// fills its pixels.
constexpr uint32_t kScreenFlags = kImageErases | kImageBright | kImageWritable;

PixelPoint InPixels(Point point) { return {RoundToInt(point.x), RoundToInt(point.y)}; }

PixelBox InPixels(Rect box) {
    return {RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height)};
}

const Layer& LayerOf(const Element& element) { return *static_cast<const Layer*>(element.context); }

// The axis is a template argument, so each one gives a plain function that can serve as a
// callback. The layer is found through the element's context.
template <Motion Layer::*Axis>
double Read(const Element& element) {
    return (LayerOf(element).*Axis).reading();
}

// A motion without a reading gets a null callback, though its scale and limits are still passed
// on.
template <Motion Layer::*Axis>
ElementInput InputOf(const Layer& layer) {
    const Motion& motion = layer.*Axis;
    return {.callback = motion.reading ? Guarded<Read<Axis>> : nullptr,
            .scale = motion.scale,
            .minimum = motion.minimum,
            .maximum = motion.maximum};
}

// Decals go over the background in the same picture. The painter holds its own copies of both, so
// it does not lean on the gauge.
Layer BackgroundOf(const Gauge& gauge, std::vector<Decal> decals) {
    const auto paint = [background = gauge.background, decals = std::move(decals)](const Easel& easel) {
        background(easel);
        PaintDecals(easel, decals);
    };
    return {.pictures = {gauge.size, paint}};
}

} // namespace

// One gauge. Its chain is a group of elements for each bank, and then its screens.
class GaugeSet::Entry {
public:
    Entry(Gauge gauge, std::vector<Resource>& resources)
        : m_gauge(std::move(gauge)), m_content(Group(std::move(m_gauge.widgets))) {
        if (m_gauge.background) {
            // Must come before the chain is built: elements and resources keep the addresses of
            // layers, and an insertion would shift them all.
            m_content.layers.insert(m_content.layers.begin(), BackgroundOf(m_gauge, std::move(m_content.decals)));
        }
        BuildChain(resources);
        BuildMouseRects();
        // Filled in last, when the vectors have their final size and their data can be pointed to.
        m_header = {.name = m_gauge.name.c_str(),
                    .elements = m_elements.data(),
                    .designWidth = m_gauge.designWidth > 0 ? m_gauge.designWidth : RoundToInt(m_gauge.size.width),
                    .mouseRects = m_mouseRects.data(),
                    .callback = Guarded<Serve>,
                    .context = this};
    }

    bool Fitted() const { return m_gauge.fitted; }
    GaugeHeader& Header() { return m_header; }

private:
    // With a lighting function, two ordinary layers and one screen make 2 * 3 + 1 = 7 elements;
    // without one they make 3, since only the first bank is built.
    void BuildChain(std::vector<Resource>& resources) {
        for (Lighting bank : kValuesOf<Lighting>) {
            if (bank != Lighting::Day && !m_gauge.lighting) break;
            for (const Layer& layer : m_content.layers) {
                if (!layer.present) AddElement(layer, bank, resources);
            }
        }
        for (const Layer& layer : m_content.layers) {
            if (layer.present) AddElement(layer, Lighting::Day, resources);
        }
        // Linked only now, because a growing vector may move its elements and spoil earlier links.
        for (std::size_t i = 1; i < m_elements.size(); ++i) m_elements[i - 1].next = &m_elements[i];
    }

    // Frames take consecutive ids and the mask the one after. If 10 resources exist, a layer with
    // 3 frames and a mask takes 10 to 12 and 13, and the next layer starts at 14.
    void AddElement(const Layer& layer, Lighting bank, std::vector<Resource>& resources) {
        const int resourceId = static_cast<int>(resources.size());
        for (int frame = 0; frame < layer.pictures.count; ++frame) {
            resources.push_back({&layer.pictures, frame, bank, m_gauge.density});
        }
        if (layer.mask) resources.push_back({&*layer.mask, 0, bank, m_gauge.density});
        // After the resources, so that ids do not depend on the fit, but before both lists below,
        // which must stay equally long.
        if (!layer.fitted) return;

        // The day bank is left dark only where the gauge has other banks to switch to.
        const bool bright = bank != Lighting::Day || !m_gauge.lighting;
        m_banks.push_back(bank);
        m_elements.push_back({.kind = layer.kind,
                              .resourceId = resourceId,
                              .position = InPixels(layer.position),
                              .imageFlags = layer.present ? kScreenFlags : kLayerFlags | (bright ? kImageBright : 0),
                              .value = InputOf<&Layer::value>(layer),
                              .x = InputOf<&Layer::x>(layer),
                              .y = InputOf<&Layer::y>(layer),
                              .imageCount = layer.pictures.count,
                              .pivot = InPixels(layer.pivot),
                              .context = &layer});
    }

    // The parent comes first and the end marker closes the list, even for a gauge without spots.
    void BuildMouseRects() {
        m_mouseRects.push_back({.kind = MouseRectKind::Parent, .helpId = m_gauge.helpId});
        if (!m_gauge.tooltip.empty()) {
            m_mouseRects.push_back({.kind = MouseRectKind::Tooltip, .tooltip = m_gauge.tooltip.c_str()});
        }
        // The rectangles keep addresses of these items, so the vector must not reallocate while it
        // is filled.
        m_spots.reserve(m_content.spots.size());
        for (const ClickSpot& spot : m_content.spots) {
            m_mouseRects.push_back({.kind = MouseRectKind::Spot,
                                    .box = InPixels(spot.box),
                                    .cursor = spot.cursor,
                                    .events = spot.events,
                                    .callback = Guarded<Click>,
                                    .context = &m_spots.emplace_back(this, &spot)});
        }
        m_mouseRects.push_back({.kind = MouseRectKind::End});
    }

    // The rectangle only says which spot was hit; Answering may hand the event to another.
    static void Click(const MouseRect& rect, PixelPoint point, MouseFlags event) {
        const auto& [entry, spot] = *static_cast<const SpotOf*>(rect.context);
        entry->Answering(*spot, point, event).action.Perform(point, event);
    }

    // The spot that the simulator chose, unless its instrument is not fitted and lies over one that is: then the
    // smallest fitted one there.
    const ClickSpot& Answering(const ClickSpot& chosen, PixelPoint point, MouseFlags event) const {
        // A spot without a fit function counts as fitted.
        const auto fitted = [](const ClickSpot& spot) { return !spot.fitted || spot.fitted(); };
        if (fitted(chosen)) return chosen;
        const auto area = [](const PixelBox& box) { return box.width * box.height; };
        const ClickSpot* answering = &chosen;
        for (const ClickSpot& spot : m_content.spots) {
            // Rounded as in BuildMouseRects, so this test agrees with the rectangles that the
            // simulator was given.
            const PixelBox box = InPixels(spot.box);
            const bool there = Rect{box.x, box.y, box.width, box.height}.Contains({point.x, point.y});
            if (!fitted(spot) || !(spot.events & event) || !there) continue;
            // The first fitted candidate replaces an unfitted choice whatever its size; after that
            // only a strictly smaller one does, so the earlier wins a tie. If an unfitted 40 by 40
            // spot was chosen, a fitted one of 60 by 30 takes over, and then one of 20 by 20.
            if (!fitted(*answering) || area(box) < area(InPixels(answering->box))) answering = &spot;
        }
        // Still the chosen spot if no fitted one lies there and answers this event.
        return *answering;
    }

    static void Serve(GaugeHeader& instance, GaugeService service, uintptr_t) {
        const Entry& entry = *static_cast<const Entry*>(instance.context);
        if (IsOneOf(service, GaugeService::PreInitialize, GaugeService::PreUpdate)) entry.ShowBank(instance);
        if (service == GaugeService::PreDraw) PresentScreens(instance);
        if (entry.m_gauge.onService) entry.m_gauge.onService(instance, service);
    }

    // Works on the instance's own copy of the chain, since a condition may depend on its parameter.
    void ShowBank(GaugeHeader& instance) const {
        // Without a lighting function this names the only bank that was built.
        const Lighting lighting = m_gauge.lighting ? m_gauge.lighting() : Lighting::Day;
        const bool gaugeShown = m_gauge.shownWhen.HoldsFor(instance);
        Element* element = instance.elements;
        // The bank list and the chain advance together, so the n-th element must belong to the
        // n-th bank entry.
        for (std::size_t i = 0; element && i < m_banks.size(); ++i, element = element->next) {
            const Layer& layer = LayerOf(*element);
            // The exception lifts only the gauge's own condition; a screen's own conditions are
            // still tested in IsShown.
            const bool wanted = gaugeShown || (layer.present && m_gauge.screenAlwaysShown);
            const bool shown = wanted && IsShown(layer, m_banks[i], lighting, instance);
            // Touches the hidden bit alone, so brightness and the other flags survive.
            element->imageFlags = shown ? element->imageFlags & ~kImageHidden : element->imageFlags | kImageHidden;
        }
    }

    static bool IsShown(const Layer& layer, Lighting bank, Lighting lighting, const GaugeHeader& instance) {
        const auto holds = [&](const Condition& condition) { return condition.HoldsFor(instance); };
        // By day a glow shows the floodlit bank in place of the day one; the backlit bank and screens do not care.
        const bool mayGlow = lighting == Lighting::Day && !layer.present && bank != Lighting::Backlit;
        // Changes only this call's copy of the lighting. For a glowing layer the day element then
        // fails the bank test below and its floodlit twin passes.
        if (mayGlow && layer.glowsWhen && holds(*layer.glowsWhen)) lighting = Lighting::Floodlit;
        // Every condition must hold; an empty list passes.
        return (layer.present || bank == lighting) && std::ranges::all_of(layer.shownWhen, holds);
    }

    static void PresentScreens(const GaugeHeader& instance) {
        // Relies on the hidden flags that ShowBank left, so the presenter of a hidden screen does
        // not run.
        for (Element* element = instance.elements; element; element = element->next) {
            const Layer& layer = LayerOf(*element);
            if (layer.present && !(element->imageFlags & kImageHidden)) layer.present(*element, instance);
        }
    }

    // What a spot's rectangle stands for.
    struct SpotOf {
        const Entry* entry;
        const ClickSpot* spot;
    };

    // Must stay ahead of the content, which is initialised from the widgets moved out of it.
    Gauge m_gauge;
    Widget m_content;
    std::vector<Element> m_elements;
    std::vector<Lighting> m_banks; // of each element
    std::vector<MouseRect> m_mouseRects;
    std::vector<SpotOf> m_spots;
    GaugeHeader m_header;
};

// Unfitted gauges are built too, so that their resources keep their places in the shared
// numbering. Each entry has its own allocation, because its header and spots hold its address.
GaugeSet::GaugeSet(std::vector<Gauge> gauges) {
    for (Gauge& gauge : gauges) {
        Entry& entry = *m_entries.emplace_back(std::make_unique<Entry>(std::move(gauge), m_resources));
        if (entry.Fitted()) m_headers.push_back(&entry.Header());
    }
}

// Defined here, where Entry is complete, as destroying the unique pointers requires.
GaugeSet::~GaugeSet() = default;

// Reads the pictures through a pointer into an entry, so the set must still exist. The canvas is
// sized in gauge pixels; the density plays no part here.
Canvas Resource::Paint(SharedTypeface typeface) const {
    Canvas canvas(pictures->size, std::move(typeface));
    pictures->paint({canvas, canvas.Bounds(), ColorsOf(lighting), frame});
    return canvas;
}
