<?xml version="1.0" encoding="UTF-8"?>
<!--
  Marshfield: Elderly & Infirm visiting schedule.
  One section per elder, each standing alone on paper: the schedule's title, congregation and
  period, then a table of the months with the publishers that elder visits and the Monday of each
  week of the month, and the day the schedule was issued. Captions come from the document's
  Labels and Heading, so the page shows them in the user's language; the look lives in
  ElderlyInfirm-Schedule-v1.css.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:variable name="labels" select="/ScheduleData/Labels"/>
  <xsl:variable name="heading" select="/ScheduleData/Heading"/>
  <xsl:variable name="weekLabels" select="$labels/Week1 | $labels/Week2 | $labels/Week3 | $labels/Week4 | $labels/Week5"/>

  <xsl:template match="/ScheduleData">
    <html dir="{@Direction}">
      <xsl:if test="$heading/@Language">
        <xsl:attribute name="lang"><xsl:value-of select="$heading/@Language"/></xsl:attribute>
      </xsl:if>
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>
          <xsl:value-of select="$heading/@Title"/>
          <xsl:if test="$heading/@Period">, <xsl:value-of select="$heading/@Period"/></xsl:if>
        </title>
        <link rel="stylesheet" type="text/css" href="ElderlyInfirm-Schedule-v1.css"/>
        <xsl:call-template name="further-style-sheets"/>
      </head>
      <body class="elderly-infirm">
        <xsl:apply-templates select="Elder"/>
      </body>
    </html>
  </xsl:template>

  <!-- A template that imports this one links its own style sheet here. -->
  <xsl:template name="further-style-sheets"/>

  <!-- What, for whom and when: above every section, so that each elder's sheet stands alone. -->
  <xsl:template name="sheet-heading">
    <xsl:if test="$heading">
      <header class="sheet-heading">
        <p class="sheet-title">
          <span class="title"><xsl:value-of select="$heading/@Title"/></span>
          <xsl:if test="$heading/@Congregation">
            <span class="congregation"><xsl:value-of select="$heading/@Congregation"/></span>
          </xsl:if>
        </p>
        <p class="period"><xsl:value-of select="$heading/@Period"/></p>
      </header>
    </xsl:if>
  </xsl:template>

  <!-- "%1" in a caption of Labels stands for the value. -->
  <xsl:template name="fill">
    <xsl:param name="pattern"/>
    <xsl:param name="value"/>
    <xsl:choose>
      <xsl:when test="contains($pattern, '%1')">
        <xsl:value-of select="substring-before($pattern, '%1')"/>
        <xsl:value-of select="$value"/>
        <xsl:value-of select="substring-after($pattern, '%1')"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$value"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="issued">
    <xsl:if test="$heading/@Issued">
      <p class="issued">
        <xsl:call-template name="fill">
          <xsl:with-param name="pattern" select="$labels/@Issued"/>
          <xsl:with-param name="value" select="$heading/@Issued"/>
        </xsl:call-template>
      </p>
    </xsl:if>
  </xsl:template>

  <xsl:template match="Elder">
    <section class="schedule">
      <xsl:call-template name="sheet-heading"/>
      <table>
        <caption><h1><xsl:value-of select="@Name"/></h1></caption>
        <colgroup>
          <col class="month"/>
          <col class="name"/>
          <xsl:for-each select="$weekLabels"><col class="week"/></xsl:for-each>
        </colgroup>
        <thead>
          <tr>
            <th scope="col" class="month"><xsl:value-of select="$labels/Month"/></th>
            <th scope="col" class="name"><xsl:value-of select="$labels/Name"/></th>
            <xsl:for-each select="$weekLabels">
              <th scope="col" class="week"><xsl:value-of select="."/></th>
            </xsl:for-each>
          </tr>
        </thead>
        <xsl:apply-templates select="Calendars/Calendar"/>
      </table>
      <xsl:call-template name="issued"/>
    </section>
  </xsl:template>

  <!-- A month keeps its rows together on paper. The publisher heads each row, so a screen reader
       moving down a week column says whose visit it is. -->
  <xsl:template match="Calendar">
    <tbody>
      <xsl:variable name="rows" select="count(Publishers/Publisher)"/>
      <xsl:variable name="month" select="@Month"/>
      <xsl:for-each select="Publishers/Publisher">
        <tr>
          <xsl:if test="position() = 1">
            <th scope="rowgroup" class="month" rowspan="{$rows}"><xsl:value-of select="$month"/></th>
          </xsl:if>
          <th scope="row" class="name"><xsl:value-of select="@Name"/></th>
          <xsl:variable name="weeks" select="Weeks/Week"/>
          <xsl:for-each select="$weekLabels">
            <xsl:variable name="i" select="position()"/>
            <td class="week"><xsl:value-of select="$weeks[$i]/@Day"/></td>
          </xsl:for-each>
        </tr>
      </xsl:for-each>
    </tbody>
  </xsl:template>
</xsl:stylesheet>
