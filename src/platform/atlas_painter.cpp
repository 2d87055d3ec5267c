/*
 * Runs paint on a worker thread and hands its result over through a future; the registry travels
 * by reference, so it must outlive the job.
 */
#include "platform/atlas_painter.hpp"

#include "art/registry.hpp"

namespace plat {
namespace {

painted_art paint(const art::registry& art, int page_size) {
  painted_art p{std::make_unique<art::atlas>(art, page_size), {}};
  p.bands = visible_bands(art.sprites(), *p.atlas);
  return p;
}

}  // namespace

atlas_painter::atlas_painter(const art::registry& art, int page_size)
    : page_size_(page_size), job_(std::async(std::launch::async, paint, std::cref(art), page_size)) {}

painted_art atlas_painter::take() { return job_.get(); }

}  // namespace plat
