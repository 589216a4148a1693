#pragma once

namespace nextstop::bullet {

class Simulation;

/// A wall made of several boxes or triangles has edges and faces that are flush with it or buried in it. Bullet sees
/// each piece by itself, so a body that scrapes along would run into them and stop dead. This drops those contacts.
void DropSeamContacts(Simulation& simulation);

}  // namespace nextstop::bullet
