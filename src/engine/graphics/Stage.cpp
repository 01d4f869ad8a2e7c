/*
 * Files renderers in lists by their place along x, so that a frame examines those near the view
 * and not the whole world. A new or changed renderer goes to the Changed list; the next cull with
 * a view measures it and moves it to a column or to Wide. Cull must run before Draw, which sorts
 * and draws what the cull left in `seen`.
 */
#include "engine/graphics/Stage.h"

#include "engine/base/Prefetch.h"
#include "engine/graphics/DrawList.h"

#include <tuple>

namespace Engine {
namespace {

constexpr std::size_t ExpectedNearView = 2048;
/// Several times as many as the busiest scene enables at once, so that the list never grows while she runs.
constexpr std::size_t ExpectedListed = 4096;

/// How many renderers ahead a walk over them asks for their memory, and how much of each it asks for: the fields of
/// a renderer and the first of its kind's.
constexpr std::size_t Lookahead = 8;
constexpr std::size_t RendererBytes = 4 * CacheLine;

} // namespace

Stage& Stage::Get() {
    return Lasting<Stage>();
}

Stage::Stage() {
    everyone.reserve(ExpectedListed);
    candidates.reserve(ExpectedNearView);
    seen.reserve(ExpectedNearView);
    seenBefore.reserve(ExpectedNearView);
    sorted.reserve(ExpectedNearView);
}

// The serial is given once and kept, so a renderer that is disabled and enabled again keeps its
// place among equals in Draw.
void Stage::Add(Renderer& renderer) {
    if (renderer.serial == 0) renderer.serial = ++lastSerial;
    MoveTo(Changed, renderer);
}

// Clearing `seenInPass` matters when a listener removes a renderer in the middle of Cull: the loop
// there then finds it unseen and does not show it again.
void Stage::Remove(Renderer& renderer) {
    MoveTo(Unlisted, renderer);
    renderer.seenInPass = 0;
    renderer.SetVisible(false);
}

void Stage::MarkChanged(Renderer& renderer) {
    if (renderer.column != Unlisted) MoveTo(Changed, renderer);
}

void Stage::Cull(const View* view) {
    ++pass;
    std::swap(seen, seenBefore);
    seen.clear();

    if (view) {
        // What is listed in a column reaches at most one column's width beyond it.
        const float reach = view->Reach.x + ColumnWidth;
        // The columns form a ring, so a window of 8188 units or more could come round to its
        // start; then all are taken. The negated test sends a NaN reach the same way.
        const bool all = !view->Orthographic || !(reach * 2 < ColumnWidth * (ColumnCount - 1));
        const int first = all ? 0 : ColumnAt(view->Position.x - reach);
        const int last = all ? ColumnCount - 1 : ColumnAt(view->Position.x + reach);

        candidates.clear();
        if (all) {
            candidates.assign(everyone.begin(), everyone.end());
        } else {
            // Candidates are copied out first, since Examine relinks the very lists that Gather
            // walks. For a view at x = 0 with a reach of 14, the columns are 2044 to 2047, then 0
            // to 3.
            Gather(Changed);
            Gather(Wide);
            for (int column = first; column != last; column = (column + 1) % ColumnCount) {
                Gather(column);
            }
            Gather(last);
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (i + Lookahead < candidates.size()) Prefetch(candidates[i + Lookahead], RendererBytes);
            Examine(*candidates[i], *view);
        }
    }

    // Listeners may do anything, so they hear only once the lists are settled.
    for (const auto* list : {&seenBefore, &seen}) {
        for (const Ref<Renderer>& ref : *list) {
            if (Renderer* renderer = ref.Get()) renderer->SetVisible(renderer->seenInPass == pass);
        }
    }
}

void Stage::Draw(DrawList& list) {
    const View& view = list.GetView();
    sorted.clear();
    for (const Ref<Renderer>& ref : seen) {
        Renderer* const renderer = ref.Get();
        if (!renderer || !renderer->visible) continue;
        int order = 0;
        for (const Renderer* link = renderer; link; link = link->group.Get()) {
            order += link->Order;
        }
        const float distance = glm::dot(renderer->Anchor(), view.Forward);
        sorted.push_back({order, std::isnan(distance) ? 0 : distance, renderer->serial, renderer});
        if (view.Orthographic && renderer->EffectiveTint().a >= 1 && renderer->EffectiveBlend() != Blending::Additive) {
            renderer->AddCover(list.GetCover(), view, order);
        }
    }
    // Lower orders come first, then farther renderers, then older serials. A NaN distance became 0
    // above, because sorting needs a consistent comparison.
    std::ranges::sort(sorted, [](const Entry& a, const Entry& b) {
        return std::tie(a.Order, b.Distance, a.Serial) < std::tie(b.Order, a.Distance, b.Serial);
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i + Lookahead < sorted.size()) Prefetch(sorted[i + Lookahead].Item, RendererBytes);
        sorted[i].Item->Draw(list, view);
    }
}

// The mask wraps negative columns too: x = -1 gives -1 and so 2047, while x = 8192 gives 2048 and
// so 0.
int Stage::ColumnAt(float x) {
    static_assert((ColumnCount & (ColumnCount - 1)) == 0);
    return FloorToInt(x / ColumnWidth) & (ColumnCount - 1);
}

bool Stage::IsHidden(const Renderer& renderer) {
    for (const Renderer* group = renderer.group.Get(); group; group = group->group.Get()) {
        if (group->column == Unlisted) return true;
    }
    return false;
}

// A listed renderer is in one linked list and in `everyone`, at the index `listedAt`. Leaving
// moves the last entry into its slot, so removal needs no search, but `everyone` keeps no order.
void Stage::MoveTo(int column, Renderer& renderer) {
    if (renderer.column == column) return;
    if (renderer.column == Unlisted) {
        renderer.listedAt = everyone.size();
        everyone.push_back(&renderer);
    } else {
        (renderer.previous ? renderer.previous->next : lists[renderer.column]) = renderer.next;
        if (renderer.next) renderer.next->previous = renderer.previous;
    }
    renderer.column = column;
    if (column == Unlisted) {
        Renderer* const moved = everyone.back();
        everyone[renderer.listedAt] = moved;
        moved->listedAt = renderer.listedAt;
        everyone.pop_back();
        return;
    }
    renderer.previous = nullptr;
    renderer.next = std::exchange(lists[column], &renderer);
    if (renderer.next) renderer.next->previous = &renderer;
}

void Stage::Gather(int column) {
    for (Renderer* renderer = lists[column]; renderer; renderer = renderer->next) {
        candidates.push_back(renderer);
    }
}

void Stage::Examine(Renderer& renderer, const View& view) {
    const Extent extent = renderer.Refresh();
    if (extent.IsEmpty()) return MoveTo(ColumnAt(renderer.Anchor().x), renderer);

    const bool wide = extent.Max.x - extent.Min.x > 2 * ColumnWidth;
    MoveTo(wide ? Wide : ColumnAt((extent.Min.x + extent.Max.x) / 2), renderer);
    if (!view.Sees(extent) || IsHidden(renderer)) return;
    // Groups are marked along with their members. The walk can stop at a link already marked,
    // since its groups were marked with it.
    for (Renderer* link = &renderer; link && link->seenInPass != pass; link = link->group.Get()) {
        link->seenInPass = pass;
        seen.emplace_back(link);
    }
}

} // namespace Engine
