/*
 * Lists the shared pictures once for two holders: ImageContainer fills the set with optional
 * bundle references, Images with sprites. Because Describe is part of the template, both get the
 * same names and tags, and a picture added here appears in both.
 */
#pragma once

#include "engine/base/Fields.h"
#include "game/Sylva.h"

namespace Sylva {

/// The pictures that the screens share, each held as a `Picture`: a sprite, or a reference into the bundles.
template <class Picture>
struct PictureSet {
    // A new picture needs a member below and a line here; without the line the member is never
    // filled from data. Each tag has to be unique within the set, and changing one breaks byte
    // data written with the old number. The gaps between tags leave room for related pictures, as
    // 50 and 51 or 110 and 111 show.
    static void Describe(Fields<PictureSet>& fields) {
        fields.Add("ImageLight", &PictureSet::ImageLight).Tag(10);
        fields.Add("ImageCell", &PictureSet::ImageCell).Tag(20);
        fields.Add("ImageLife", &PictureSet::ImageLife).Tag(30);
        fields.Add("ImageDoubleJumpGained", &PictureSet::ImageDoubleJumpGained).Tag(40);
        fields.Add("ImageLongJumpGained", &PictureSet::ImageLongJumpGained).Tag(50);
        fields.Add("ImageLightBlastGained", &PictureSet::ImageLightBlastGained).Tag(51);
        fields.Add("ImageStarComplete", &PictureSet::ImageStarComplete).Tag(60);
        fields.Add("ImageStarIncomplete", &PictureSet::ImageStarIncomplete).Tag(61);
        fields.Add("ImageGlideGained", &PictureSet::ImageGlideGained).Tag(70);
        fields.Add("ImageDDGained", &PictureSet::ImageDDGained).Tag(80);
        fields.Add("MapLockedImage", &PictureSet::MapLockedImage).Tag(90);
        fields.Add("NoInternetImage", &PictureSet::NoInternetImage).Tag(100);
        fields.Add("Shop_BasePanel1", &PictureSet::Shop_BasePanel1).Tag(110);
        fields.Add("Shop_BasePanel2", &PictureSet::Shop_BasePanel2).Tag(111);
        fields.Add("NubbAndroidPromoObject", &PictureSet::NubbAndroidPromoObject).Tag(120);
        fields.Add("VexalAndroidPromoObject", &PictureSet::VexalAndroidPromoObject).Tag(121);
        fields.Add("VexalIOSPromoObject", &PictureSet::VexalIOSPromoObject).Tag(122);
        fields.Add("NubbButtonImage", &PictureSet::NubbButtonImage).Tag(123);
        fields.Add("VexalButtonImage", &PictureSet::VexalButtonImage).Tag(124);
        fields.Add("AdImage", &PictureSet::AdImage).Tag(125);
    }

    // Both GetRewardImage functions read this member and ImageLife by name.
    Picture ImageLight;
    Picture ImageCell;
    Picture ImageLife;
    Picture ImageDoubleJumpGained;
    Picture ImageLongJumpGained;
    Picture ImageLightBlastGained;
    Picture ImageStarComplete;
    Picture ImageStarIncomplete;
    Picture ImageGlideGained;
    Picture ImageDDGained;
    Picture MapLockedImage;
    Picture NoInternetImage;
    Picture Shop_BasePanel1;
    Picture Shop_BasePanel2;
    Picture NubbAndroidPromoObject;
    Picture VexalAndroidPromoObject;
    Picture VexalIOSPromoObject;
    Picture NubbButtonImage;
    Picture VexalButtonImage;
    // A picture that the data leaves out keeps its default value, which for the optional form is
    // nullopt.
    Picture AdImage;
};

} // namespace Sylva
