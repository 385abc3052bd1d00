// The art kit of card faces and shop pictures, read from content/art/card_sprites.json.
#pragma once

#include <array>
#include <vector>

#include "base/fields.h"
#include "base/math.h"
#include "cards/model/card_enums.h"
#include "engine/asset_id.h"

namespace sb {

// The kit only passes this class by pointer, so its full definition is needed in the source file
// alone.
class EntityScript;

// Public data with const lookups on top. Where the choice depends on a card, an army or a
// quantity, a getter holds the rule; members with no getter, such as dustBlastBig or
// cardPlayableColor, have to be read directly.
struct CardSprites {
  // Card faces.
  Picture dummyMinionSprite, dummySpellSprite, minionCardSprite, minionCardOverSprite,
      legendCardSprite, legendCardOverSprite, normalFrameSprite, legendFrameSprite,
      normalLightSprite, legendLightSprite, spellCardSprite, spellCardOverSprite, heroCardSprite,
      heroCardOverSprite, heroFrameSprite, minionCardLight, spellCardLight, warlordCardLight;
  // The getters index these with 0 or 1 straight from the rarity test, so the order of the two
  // entries in the data matters.
  std::array<Picture, 2> minionInHandFrameSprite, minionInPlayFrameSprite;  // Normal, legend.
  // The first serves the Default expansion and unknown numbers, and the second is shared by all
  // the other expansions.
  Picture basicExpansionSprite, expansion1Sprite;

  // Armies.
  Picture DarkElfIconSprite, OrcIconSprite, VampireIconSprite, UndeadIconSprite, KnightIconSprite,
      WatcherIconSprite, NeutralIconSprite;
  // The neutral colour also serves an army that has no case in GetCardColor.
  Color neutralCardColor, elfCardColor, orcCardColor, vampireCardColor, undeadCardColor,
      knightCardColor, watcherCardColor;

  // Battle effects.
  Effect rangedAttackParticle, hasteParticle, stealthParticle, exitStealthParticle, disenchantAnim,
      dustBlastSmall, dustBlastBig;
  Picture normalHealSprite, bloodLinkHealSprite;

  // Keyword icons.
  Picture activeAbilityIcon, backlashIcon, blockIcon, bloodLinkIcon, cantAttackIcon, covertIcon,
      rangedIcon, taintedIcon, cowardIcon, genericAbilityIcon, genericAbilityIconBg,
      genericAbilityIconNoFrame, backlashIconNoFrame, bloodLinkIconNoFrame, rangedIconNoFrame,
      cowardIconNoFrame;

  // The graveyard and the battle log.
  Picture cemeteryAttackSprite, cemeteryEffectSprite, cemeteryActionSliderFrame,
      cemeteryNewCardSliderFrame, nonAvailableCemeteryCard;
  // GetCemeteryColor picks the friendly one for the player and the enemy one otherwise.
  Color cemeteryFriendlyColor, cemeteryEnemyColor;

  // The text styles of a card's figures.
  TextStyle attackHealthFontMaterial, redFontMaterial, greenFontMaterial, manaFontMaterial,
      manaAltFontMaterial;

  // Highlights and rarities.
  Color cardPlayableColor, cardSelectedColor, validTargetColor, rarity0Color, rarity1Color,
      rarity2Color, rarity3Color, rarity4Color;
  std::vector<Effect> randomCardBackRarityAnims;
  float alphaNotOwned = 0;

  // The shop. Each list goes from the smallest offer to the largest.
  std::vector<Picture> shopBoosterSprites, shopBoosterSpritesElf, shopBoosterSpritesOrc,
      shopBoosterSpritesVampire, shopBoosterSpritesNecro, shopBoosterSpritesKnight,
      shopBoosterSpritesWatcher, shopGemsSprites;
  // These are single pictures and do not grow with an offer, so they have no thresholds.
  Picture shopXpBoostSprite, HiddenPrizeSprite;

  // Heights on the face. The minion ones are for faces with a race plaque.
  float buildingHealthYPos = -0.38f, buildingHealthTextYPos = -0.66f;
  // In both pairs the text lies 0.28 below its figure (-0.29 to -0.57, and -0.38 to -0.66), and
  // the building pair lies 0.09 below this one. Moving one value of a pair alone changes that
  // spacing.
  float nonBuildingHealthYPos = -0.29f, nonBuildingHealthTextYPos = -0.57f;
  float nonMinionDescYPos = 0, minionDescYPos = 0;

  Picture GetCardSprite(CardTypeOptions cardType, int rarity) const;
  Picture GetCardOverSprite(CardTypeOptions cardType, int rarity) const;
  // The rarity has no effect on the result: a legendary minion shares the light of the other
  // minions.
  Picture GetCardLightSprite(CardTypeOptions cardType, int rarity) const;
  Picture GetMinionFrameSprite(CardTypeOptions cardType, int rarity) const;
  // Gives normalLightSprite whatever the arguments are.
  Picture GetMinionLightSprite(CardTypeOptions cardType, int rarity) const;
  // Goes by rarity alone and does not check the kind of card: 3 takes the first entry and 4 the
  // second. The frame in play follows the same rule.
  Picture GetMinionInHandFrameSprite(int cardRarity) const;
  Picture GetMinionInPlayFrameSprite(int cardRarity) const;
  Picture GetArmyIconSprite(CardArmy army) const;
  Picture GetExpansionSprite(CardExpansionType cardExpansion) const;
  // The card must not be null, as it is read at once. One with none of the four keywords checked
  // gets the generic ability icon.
  Picture GetAbilityIconSprite(const EntityScript* card) const;
  // Two thresholds, 300 and 2000, mean that three pictures cover all the steps.
  Picture GetGemsSprite(int quantity) const;
  // Seven thresholds mean up to eight pictures for each army. A quantity of 10 reaches 3, 5 and
  // 10, so it takes index 3. An army without a case uses shopBoosterSprites.
  Picture GetBoosterSprite(int quantity, CardArmy army) const;
  // Has thresholds of its own, so it can differ from the other overload on the same list: a
  // quantity of 2 takes index 1 here but index 0 there.
  Picture GetBoosterSprite(int quantity) const;
  // A number outside 1 to 4 gets rarity0Color.
  Color GetRarityColor(int cardRarity) const;
  Color GetCardColor(CardArmy army) const;
  Color GetCemeteryColor(bool isPlayer) const;

  // The reader goes by this list, and each name is also the key in the JSON. A new member has to
  // be added here as well as declared, and renaming one means renaming its key in the data.
  SB_FIELDS(dummyMinionSprite, dummySpellSprite, minionCardSprite, minionCardOverSprite,
            legendCardSprite, legendCardOverSprite, normalFrameSprite, legendFrameSprite,
            normalLightSprite, legendLightSprite, spellCardSprite, spellCardOverSprite,
            heroCardSprite, heroCardOverSprite, heroFrameSprite, minionCardLight, spellCardLight,
            warlordCardLight, minionInHandFrameSprite, minionInPlayFrameSprite,
            basicExpansionSprite, expansion1Sprite, DarkElfIconSprite, OrcIconSprite,
            VampireIconSprite, UndeadIconSprite, KnightIconSprite, WatcherIconSprite,
            NeutralIconSprite, neutralCardColor, elfCardColor, orcCardColor, vampireCardColor,
            undeadCardColor, knightCardColor, watcherCardColor, rangedAttackParticle, hasteParticle,
            stealthParticle, exitStealthParticle, disenchantAnim, dustBlastSmall, dustBlastBig,
            normalHealSprite, bloodLinkHealSprite, activeAbilityIcon, backlashIcon, blockIcon,
            bloodLinkIcon, cantAttackIcon, covertIcon, rangedIcon, taintedIcon, cowardIcon,
            genericAbilityIcon, genericAbilityIconBg, genericAbilityIconNoFrame,
            backlashIconNoFrame, bloodLinkIconNoFrame, rangedIconNoFrame, cowardIconNoFrame,
            cemeteryAttackSprite, cemeteryEffectSprite, cemeteryActionSliderFrame,
            cemeteryNewCardSliderFrame, nonAvailableCemeteryCard, cemeteryFriendlyColor,
            cemeteryEnemyColor, attackHealthFontMaterial, redFontMaterial, greenFontMaterial,
            manaFontMaterial, manaAltFontMaterial, cardPlayableColor, cardSelectedColor,
            validTargetColor, rarity0Color, rarity1Color, rarity2Color, rarity3Color, rarity4Color,
            randomCardBackRarityAnims, alphaNotOwned, shopBoosterSprites, shopBoosterSpritesElf,
            shopBoosterSpritesOrc, shopBoosterSpritesVampire, shopBoosterSpritesNecro,
            shopBoosterSpritesKnight, shopBoosterSpritesWatcher, shopGemsSprites, shopXpBoostSprite,
            HiddenPrizeSprite, buildingHealthYPos, buildingHealthTextYPos, nonBuildingHealthYPos,
            nonBuildingHealthTextYPos, nonMinionDescYPos, minionDescYPos)
};

}  // namespace sb
