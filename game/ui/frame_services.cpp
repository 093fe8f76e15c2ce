/*
 * Gives the menu one table of frame functions, built on the first call and returned by reference,
 * so what the shell assigns is what later callers run; until then each entry holds an
 * unboundService instance carrying its own name.
 */
#include "game/ui/frame_services.h"

#include "game/common/unbound_service.h"

namespace {

constexpr char kGereTouche[] = "GereTouche";
constexpr char kRenderWarp[] = "RenderWarp";
constexpr char kRender3D[] = "Render3D";
constexpr char kGereObjet[] = "GereObjet";
constexpr char kPreRender3D[] = "PreRender3D";

} // namespace

SFrameServices& FrameServices()
{
    static SFrameServices services{
        unboundService<decltype(SFrameServices::GereTouche), kGereTouche>,
        unboundService<decltype(SFrameServices::RenderWarp), kRenderWarp>,
        unboundService<decltype(SFrameServices::Render3D), kRender3D>,
        unboundService<decltype(SFrameServices::GereObjet), kGereObjet>,
        unboundService<decltype(SFrameServices::PreRender3D), kPreRender3D>,
    };
    return services;
}
