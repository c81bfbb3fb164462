// What a contact notification tells a component about the other side of the contact.
#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;   // world position
    Vec2 normal;  // unit, pointing from the other collider towards the receiving one
};

// Passed to OnCollisionEnter2D / Stay2D / Exit2D. The pointers stay valid for the whole
// notification (objects are only freed at the end of the frame) but must not be kept.
struct Collision2D {
    GameObject* gameObject = nullptr;       // the other object (never null)
    Collider2D* collider = nullptr;         // the other object's collider
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, or null for a lone collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, or null
    // Up to two points of the contact manifold; 0 on Exit (the shapes no longer touch).
    int contactCount = 0;
    ContactPoint2D contacts[2];
    // Velocity of the receiver relative to the other side at the first contact point
    // (receiver minus other), taken before the step resolved the contact.
    Vec2 relativeVelocity;
};

}  // namespace engine
