// Game lights: engine lights of a decor (or of the 3-D menu) with a number,
// a name, an on/off state and a shadow role. A light switched on lights the
// meshes of both scene pipelines; a shadow light stays out of them and is
// put in and taken out around each entity by the frame renderer.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "engine/core/color.h"
#include "engine/core/light.h"

class CGLight {
public:
    static constexpr std::size_t kNameSize = 50;
    static constexpr std::size_t kRecordNameBytes = 9;

    // Ambient, black, off; linked right behind the handle's light, made the
    // handle.
    explicit CGLight(CGLight*& liste);
    // Leaves both pipelines first, as often as it is in them.
    ~CGLight();
    CGLight(const CGLight&) = delete;
    CGLight& operator=(const CGLight&) = delete;

    // The handle moves to the successor, else the predecessor.
    void Suprime(CGLight*& liste);
    CGLight* GetFirst();
    CGLight* GetLast();
    CGLight* GetLightNum(int n);

    // Nothing happens when the value does not change.
    void SetActif(std::uint8_t on);
    void SetOmbre(std::uint8_t shadow);

    const char* GetName() const { return lightName; }
    // Cut to 49 characters.
    void SetName(const char* name);
    std::uint8_t GetNum() const { return numLight; }
    void SetNum(std::uint8_t n) { numLight = n; }
    Vezaziz::CLight& GetLight() { return light; }
    bool IsActif() const { return actif != 0; }
    bool IsOmbre() const { return ombre != 0; }
    void SetColorDiffuseOrigine(const Vezaziz::CRGBAColor& c) { colorDiffuseOrigine = c; }
    const Vezaziz::CRGBAColor& GetColorDiffuseOrigine() const { return colorDiffuseOrigine; }
    CGLight* GetNext() const { return next; }
    CGLight* GetPrevious() const { return previous; }
    void SetNext(CGLight* l) { next = l; }
    void SetPrevious(CGLight* l) { previous = l; }

    // One record, colours as four floats each; the name keeps its first 9
    // bytes and is terminated on reading. LoadLight changes nothing when the
    // record is short.
    void SaveLight(std::ostream& out);
    bool LoadLight(std::istream& in);

    Vezaziz::CLight light;
    std::uint8_t numLight = 0;
    char lightName[kNameSize] = {};
    CGLight* previous = nullptr;
    CGLight* next = nullptr;
    std::uint8_t actif = 0;
    std::uint8_t ombre = 0;
    Vezaziz::CRGBAColor colorDiffuseOrigine;

private:
    void AddToPipelines();
    void RemoveFromPipelines();
};

extern CGLight* listLight;
