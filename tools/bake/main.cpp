/*
 * Collects the jobs for the game's content and for the promotion server, then runs the two sets in
 * turn. The Add functions only register work; files are made in Run. The exit code is 0 when both
 * sets succeed, 1 when a job failed and 2 for wrong arguments.
 */
#include <fmt/core.h>

#include "bake/Bakery.h"
#include "bake/art/Art.h"
#include "bake/models/bus/BusJobs.h"
#include "bake/models/menus/MenuSets.h"
#include "bake/models/people/People.h"
#include "bake/models/practice/PracticeGround.h"
#include "bake/models/practice/RideVehicles.h"
#include "bake/models/stops/Stops.h"
#include "bake/models/tools/Exhibits.h"
#include "bake/models/world/WorldJobs.h"
#include "bake/promo/PromoJobs.h"
#include "bake/sound/SoundJobs.h"

namespace {

/// These folders hold files that the game reads as it is.
void AddDataJobs(bake::Bakery& bakery) {
    for (const char* folder : {"data", "materials", "scenes", "templates"}) {
        // The path relative to content/ serves as the output too, so the baked folder mirrors the
        // source tree.
        for (const bake::Path& file : bakery.Sources(folder, ".json")) bakery.AddCopy(bakery.Source(file), file);
    }
    for (const bake::Path& file : bakery.Sources("shaders", ".frag")) bakery.AddCopy(bakery.Source(file), file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake PROJECT_FOLDER BAKED_FOLDER\n");
        return 2;
    }
    bake::Bakery bakery(argv[1], argv[2]);
    AddDataJobs(bakery);
    bake::AddSoundJobs(bakery);
    bake::AddArtJobs(bakery);
    bake::AddFontJobs(bakery);
    bake::AddBusJobs(bakery);
    bake::AddPeopleJobs(bakery);
    bake::AddStopJobs(bakery);
    bake::AddMarkerJobs(bakery);
    bake::AddPracticeGroundJob(bakery);
    bake::AddRideVehicleJobs(bakery);
    bake::AddWorldJobs(bakery);
    bake::AddMenuSetJobs(bakery);
    bake::AddExhibitJobs(bakery);
    bake::AddSampleMediaJobs(bakery);

    // The local promotion server's catalogue is no part of the game, so it goes beside the game's content.
    bake::Bakery server(argv[1], bake::Path(argv[2]).replace_filename("server-content"));
    bake::AddPromoJobs(server);

    const bool gameBaked = bakery.Run();
    // The server's Run stands first in the condition, so it is called even when the game's bake
    // failed.
    return server.Run() && gameBaked ? 0 : 1;
}
